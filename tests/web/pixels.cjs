// Colours as the page shows them: the pixels of a screenshot, and their contrast as the Web
// Content Accessibility Guidelines measure it.
'use strict';

// The pixels of a rectangle of the page as a screenshot shows them: at(x, y) is [r, g, b], x and
// y counted from the rectangle's top-left corner. Chromium resizes the viewport for a moment
// to capture beyond it, and the page's windows would follow that resize.
async function pixels(page, {x, y, width, height}) {
    const png = await page.screenshot({clip: {x, y, width, height}, encoding: 'base64',
                                       captureBeyondViewport: false});
    const data = await page.evaluate(async (image, w, h) => {
        const bytes = Uint8Array.from(atob(image), character => character.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
        const canvas = document.createElement('canvas');
        canvas.width = w;
        canvas.height = h;
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0, w, h);
        return Array.from(context.getImageData(0, 0, w, h).data);
    }, png, width, height);
    return (px, py) => data.slice((py * width + px) * 4, (py * width + px) * 4 + 3);
}

// Where an element is in the viewport.
const rectOf = (page, selector) => page.evaluate(chosen => {
    const r = document.querySelector(chosen).getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height};
}, selector);
const rgbOf = text => text.match(/\d+/g).slice(0, 3).map(Number);
function luminance([r, g, b]) {
    const linear = c => (c /= 255) <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
function contrast(a, b) {
    const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
}

module.exports = {pixels, rectOf, rgbOf, luminance, contrast};
