// The page's side of the backend. What its elements are told comes in batches; what the program
// asks of the page, and the events it hears, go through the few functions below, by the
// elements' numbers. The events reach the C++ listener registered under `listener` through the
// module's exports, which ASYNCIFY wraps, so a listener may wait for a modal box to close.
mergeInto(LibraryManager.library, {
    $TueftelmondPage: {
        // The elements the batches name, by number.
        elements: [],
        // The events being handled, by number: a listener asks about its event by its number.
        events: {},
        nextEvent: 1,
        hand: function(listener, event) {
            const number = TueftelmondPage.nextEvent++;
            TueftelmondPage.events[number] = event;
            try {
                Module['_tueftelmond_dispatch'](listener, number);
            } finally {
                delete TueftelmondPage.events[number];
            }
        },
        // A window's one listener for a type of event: it hands the event to the listeners of
        // the target and of each element above it, up to the window, as the event would bubble.
        deliver: function(event) {
            for (let element = event.target; element; element = element.parentNode) {
                const listeners = element.tueftelmondListeners && element.tueftelmondListeners[event.type];
                if (listeners) listeners.forEach(listener => TueftelmondPage.hand(listener, event));
                if (element === event.currentTarget || event.cancelBubble) break;
            }
        },
        listen: function(element, type, listener, window) {
            const listeners = element.tueftelmondListeners || (element.tueftelmondListeners = {});
            (listeners[type] || (listeners[type] = [])).push(listener);
            const heard = window.tueftelmondHeard || (window.tueftelmondHeard = new Set());
            if (heard.has(type)) return;
            heard.add(type);
            window.addEventListener(type, TueftelmondPage.deliver, {capture: true, passive: false});
        },
        // A text for the program, in memory the program frees; none for null.
        text: function(text) {
            if (text === null || text === undefined) return 0;
            const length = lengthBytesUTF8(text) + 1;
            const copy = _malloc(length);
            stringToUTF8(text, copy, length);
            return copy;
        },
        // Two whole numbers up to 65535 in one.
        pair: function(first, second) {
            return Math.min(Math.max(Math.round(first), 0), 65535) * 65536 +
                   Math.min(Math.max(Math.round(second), 0), 65535);
        },
        pixels: function(element, property) {
            const pixels = parseFloat(getComputedStyle(element)[property]);
            return isNaN(pixels) ? 0 : Math.round(pixels);
        },
        windows: function(type) {
            document.querySelectorAll('.window, dialog.messagebox').forEach(frame => frame.dispatchEvent(new Event(type)));
        },
    },

    // A batch is data, parsed as JSON: its texts become text and attribute values, never markup.
    // Its length is known, and decoded whole: UTF8ToString would look for its end a byte at a
    // time.
    tueftelmond_run__deps: ['$TueftelmondPage'],
    tueftelmond_run: function(operations, length) {
        const elements = TueftelmondPage.elements;
        const child = value => typeof value === 'number' ? elements[value] : value;
        const decoder = TueftelmondPage.decoder || (TueftelmondPage.decoder = new TextDecoder());
        const batch = decoder.decode(HEAPU8.subarray(operations, operations + length));
        for (const [code, number, ...values] of JSON.parse(batch)) {
            const element = elements[number];
            const [first, second] = values;
            switch (code) {
            case 'c':
                elements[number] = document.createElement(first);
                if (second !== undefined) elements[number].className = second;
                break;
            case 'g': elements[number] = document.createElementNS('http://www.w3.org/2000/svg', first); break;
            case 'q': elements[number] = document.querySelector(first); break;
            case 'x': delete elements[number]; break;
            case 'p': element[first] = second; break;
            case 'A':
                if (second === null) element.removeAttribute(first); else element.setAttribute(first, second);
                break;
            case 'T': element.toggleAttribute(first, second); break;
            case 's': element.style[first] = typeof second === 'number' ? second + 'px' : second; break;
            case 'v': element.style.setProperty(first, second); break;
            case 't': element.textContent = first; break;
            case 'a': element.append(...values.map(child)); break;
            case 'r': element.replaceChildren(...values.map(child)); break;
            case 'm': element[first](...values.slice(1)); break;
            case 'f': element.focus({preventScroll: true}); break;
            case 'e': element.dispatchEvent(new Event(first, {bubbles: true})); break;
            case 'l': TueftelmondPage.listen(element, first, second, elements[values[2]]); break;
            }
        }
    },

    // The page's own listeners: on the document, the browser's window, its visual viewport, or
    // a media query.
    tueftelmond_listen_page__deps: ['$TueftelmondPage'],
    tueftelmond_listen_page: function(target, type, listener) {
        const name = UTF8ToString(target);
        const source = name === 'document' ? document : name === 'window' ? window :
                       name === 'visualViewport' ? window.visualViewport : matchMedia(name);
        if (source) source.addEventListener(UTF8ToString(type), event => TueftelmondPage.hand(listener, event));
    },
    tueftelmond_tell_windows__deps: ['$TueftelmondPage'],
    tueftelmond_tell_windows: function(type) {
        TueftelmondPage.windows(UTF8ToString(type));
    },

    tueftelmond_event_text__deps: ['$TueftelmondPage'],
    tueftelmond_event_text: function(number, property) {
        const event = TueftelmondPage.events[number];
        return TueftelmondPage.text(event ? String(event[UTF8ToString(property)]) : null);
    },
    tueftelmond_event_number__deps: ['$TueftelmondPage'],
    tueftelmond_event_number: function(number, property) {
        const event = TueftelmondPage.events[number];
        return event ? Number(event[UTF8ToString(property)]) : 0;
    },
    tueftelmond_event_call__deps: ['$TueftelmondPage'],
    tueftelmond_event_call: function(number, method) {
        const event = TueftelmondPage.events[number];
        if (event) event[UTF8ToString(method)]();
    },
    tueftelmond_event_target_within__deps: ['$TueftelmondPage'],
    tueftelmond_event_target_within: function(number, selector) {
        const event = TueftelmondPage.events[number];
        return Boolean(event && event.target.closest && event.target.closest(UTF8ToString(selector)));
    },
    tueftelmond_event_offer__deps: ['$TueftelmondPage'],
    tueftelmond_event_offer: function(number, text, length) {
        const event = TueftelmondPage.events[number];
        if (!event) return;
        event.clipboardData.setData('text/plain', UTF8ToString(text, length));
        event.preventDefault();
    },

    tueftelmond_element_number__deps: ['$TueftelmondPage'],
    tueftelmond_element_number: function(number, property) {
        return Number(TueftelmondPage.elements[number][UTF8ToString(property)]);
    },
    tueftelmond_element_text__deps: ['$TueftelmondPage'],
    tueftelmond_element_text: function(number, property) {
        return TueftelmondPage.text(String(TueftelmondPage.elements[number][UTF8ToString(property)]));
    },
    tueftelmond_element_pixels__deps: ['$TueftelmondPage'],
    tueftelmond_element_pixels: function(number, property) {
        return TueftelmondPage.pixels(TueftelmondPage.elements[number], UTF8ToString(property));
    },
    // The padding and border around the element's content, across and down.
    tueftelmond_element_frame__deps: ['$TueftelmondPage'],
    tueftelmond_element_frame: function(number) {
        const element = TueftelmondPage.elements[number];
        const sum = (...properties) => properties.reduce((total, property) => total + TueftelmondPage.pixels(element, property), 0);
        return TueftelmondPage.pair(sum('paddingLeft', 'paddingRight', 'borderLeftWidth', 'borderRightWidth'),
                                    sum('paddingTop', 'paddingBottom', 'borderTopWidth', 'borderBottomWidth'));
    },
    tueftelmond_element_focused__deps: ['$TueftelmondPage'],
    tueftelmond_element_focused: function(number) {
        return document.activeElement === TueftelmondPage.elements[number];
    },
    // Rendered (the element and everything around it shown), enabled and not made inert.
    tueftelmond_element_focusable__deps: ['$TueftelmondPage'],
    tueftelmond_element_focusable: function(number) {
        const element = TueftelmondPage.elements[number];
        return element.getClientRects().length > 0 && !element.matches(':disabled') && !element.closest('[inert]');
    },
    // The browser's window has the keyboard, and it is in the element.
    tueftelmond_element_active__deps: ['$TueftelmondPage'],
    tueftelmond_element_active: function(number) {
        return document.hasFocus() && TueftelmondPage.elements[number].contains(document.activeElement);
    },
    // A window not shown yet is laid out unseen for the moment it is measured.
    tueftelmond_element_outer_size__deps: ['$TueftelmondPage'],
    tueftelmond_element_outer_size: function(number) {
        const frame = TueftelmondPage.elements[number];
        const rendered = frame.getClientRects().length > 0;
        if (!rendered) frame.classList.add('measuring');
        const size = TueftelmondPage.pair(frame.offsetWidth, frame.offsetHeight);
        if (!rendered) frame.classList.remove('measuring');
        return size;
    },
    // The focused part stays in view, above a phone's keyboard too, as browsers keep a field
    // being typed into.
    tueftelmond_element_show_focus__deps: ['$TueftelmondPage'],
    tueftelmond_element_show_focus: function(number) {
        const focus = document.activeElement;
        if (focus && TueftelmondPage.elements[number].contains(focus)) focus.scrollIntoView({block: 'nearest', inline: 'nearest'});
    },
    tueftelmond_element_selected_text__deps: ['$TueftelmondPage'],
    tueftelmond_element_selected_text: function(number) {
        const selection = getSelection();
        const inside = !selection.isCollapsed && TueftelmondPage.elements[number].contains(selection.anchorNode);
        return TueftelmondPage.text(inside ? selection.toString() : '');
    },
    // Whoever watches the page (a screen reader's helper, a test) learns when a box's modal
    // loop ends; the caller waiting for it resumes.
    tueftelmond_element_end_wait__deps: ['$TueftelmondPage'],
    tueftelmond_element_end_wait: function(number) {
        const box = TueftelmondPage.elements[number];
        box.dispatchEvent(new Event('tueftelmond:ended', {bubbles: true}));
        const resume = box.tueftelmondResume;
        box.tueftelmondResume = undefined;
        if (resume) resume();
    },

    // The layout viewport without its scroll bars: a window as wide as it needs no panning.
    tueftelmond_viewport__deps: ['$TueftelmondPage'],
    tueftelmond_viewport: function() {
        const root = document.documentElement;
        return TueftelmondPage.pair(root.clientWidth, root.clientHeight);
    },
    // The viewport's size and that of its visible part (which a phone's keyboard makes smaller)
    // as they change, and the browser's window gaining or losing the keyboard, reach the
    // windows. The browser also reports resizes that change nothing (a screenshot taken raises
    // one): the windows do not hear of those. A click on the page beside the windows leaves the
    // focus where it is: the page has nothing else that could take the keyboard.
    tueftelmond_follow_page__deps: ['$TueftelmondPage'],
    tueftelmond_follow_page: function() {
        const sizes = () => [innerWidth, innerHeight, visualViewport ? visualViewport.width : 0,
                             visualViewport ? visualViewport.height : 0].join();
        // Taken once the program has laid out its window, rather than laying out the empty page.
        let seen;
        queueMicrotask(() => {
            seen = sizes();
        });
        const resized = () => {
            if (sizes() === seen) return;
            seen = sizes();
            TueftelmondPage.windows('tueftelmond:viewport');
        };
        window.addEventListener('resize', resized);
        if (window.visualViewport) visualViewport.addEventListener('resize', resized);
        window.addEventListener('focus', () => TueftelmondPage.windows('tueftelmond:activated'));
        window.addEventListener('blur', () => TueftelmondPage.windows('tueftelmond:deactivated'));
        document.addEventListener('mousedown', event => {
            if (event.target === document.body || event.target === document.documentElement) event.preventDefault();
        });
    },
    // Measured on a probe that always scrolls, since a message may not yet be shown.
    tueftelmond_scroll_bar_width: function() {
        const probe = document.createElement('div');
        probe.className = 'scroller';
        document.body.append(probe);
        const width = probe.offsetWidth - probe.clientWidth;
        probe.remove();
        return width;
    },
    // Measured on a canvas, which lays nothing out: a message is wrapped by measuring it many
    // times over. With no font given, in the element's own.
    tueftelmond_text_width__deps: ['$TueftelmondPage'],
    tueftelmond_text_width: function(element, font, text, length) {
        const context = document.tueftelmondMeasure ||
                        (document.tueftelmondMeasure = document.createElement('canvas').getContext('2d'));
        let wanted = UTF8ToString(font);
        if (wanted === '') {
            const style = getComputedStyle(TueftelmondPage.elements[element]);
            wanted = [style.fontStyle, style.fontWeight, style.fontSize, style.fontFamily].join(' ');
        }
        if (context.tueftelmondFont !== wanted) context.font = context.tueftelmondFont = wanted;
        return context.measureText(UTF8ToString(text, length)).width;
    },
    tueftelmond_set_title: function(text, length) {
        document.title = UTF8ToString(text, length);
    },
    // The colours CSS names (system colours such as "ButtonFace"), one a line, under the page's
    // colour scheme now, measured on probes of the page's own, not the program's elements: red,
    // green and blue in a byte each, then the opacity. Read together, they cost the browser one
    // working out of the page's style.
    tueftelmond_measure_colours: function(names, colours) {
        const probes = UTF8ToString(names).split('\n').map(name => {
            const probe = document.createElement('span');
            probe.style.color = name;
            probe.style.display = 'none';
            return probe;
        });
        document.body.append(...probes);
        probes.forEach((probe, at) => {
            const [red, green, blue, alpha = 1] = getComputedStyle(probe).color.match(/[0-9.]+/g).map(Number);
            HEAPU32[(colours >> 2) + at] = red + green * 256 + blue * 65536 + Math.round(alpha * 255) * 16777216;
        });
        probes.forEach(probe => probe.remove());
    },
    // The colours set on the page itself, counted as they change: reading them costs next to
    // nothing, while measuring a colour makes the browser work out the page's style.
    tueftelmond_page_colours_set: function() {
        const style = document.documentElement.style;
        const now = style.getPropertyValue('--face') + ';' + style.getPropertyValue('--text');
        const seen = document.tueftelmondColours || (document.tueftelmondColours = {now: now, changes: 0});
        if (seen.now !== now) {
            seen.now = now;
            ++seen.changes;
        }
        return seen.changes;
    },
    tueftelmond_set_root_property: function(name, value) {
        document.documentElement.style.setProperty(UTF8ToString(name), UTF8ToString(value));
    },
    // The page's two polite live regions, outside every window and hidden from the eye:
    // browsers hand each new text of one to the screen reader once it is done speaking. A
    // region given the text it holds already changes nothing a browser passes on, and the same
    // results twice would go unheard; so the text goes to the empty region, and the other is
    // emptied.
    tueftelmond_announce: function(text, length) {
        const regions = document.getElementById('announcements');
        if (!regions) return;
        const [first, second] = [regions.firstElementChild, regions.lastElementChild];
        const firstHolds = first.textContent !== '';
        (firstHolds ? first : second).textContent = '';
        (firstHolds ? second : first).textContent = UTF8ToString(text, length);
    },
    // The caret one character on, as a one-line field moves it with Left and Right; with Shift
    // the selection grows or shrinks at its moving end.
    tueftelmond_move_caret: function(right, extend) {
        const field = document.activeElement;
        if (!field || typeof field.setSelectionRange !== 'function') return;
        const [start, end, length] = [field.selectionStart, field.selectionEnd, field.value.length];
        const step = right ? 1 : -1;
        const clamped = at => Math.min(Math.max(at, 0), length);
        if (!extend) {
            const at = start !== end ? (right ? end : start) : clamped(start + step);
            field.setSelectionRange(at, at);
            return;
        }
        const backward = field.selectionDirection === 'backward';
        const anchor = backward ? end : start;
        const moving = clamped((backward ? start : end) + step);
        field.setSelectionRange(Math.min(moving, anchor), Math.max(moving, anchor), moving < anchor ? 'backward' : 'forward');
    },
    tueftelmond_copy: function() {
        document.execCommand('copy');
    },
    tueftelmond_reload: function() {
        location.reload();
    },
    // The page's own path, its %XX each its byte: any name will do, and bytes that are no UTF-8
    // become U+FFFD, as the browser's decoder makes them.
    tueftelmond_page_path__deps: ['$TueftelmondPage'],
    tueftelmond_page_path: function() {
        const path = location.pathname;
        // The address escapes every character beyond ASCII.
        if (!path.includes('%')) return TueftelmondPage.text(path);
        const encoder = new TextEncoder();
        const bytes = [];
        for (let at = 0; at < path.length; ++at) {
            const escaped = path[at] === '%' && /^[0-9a-fA-F]{2}$/.test(path.substr(at + 1, 2));
            if (escaped) {
                bytes.push(parseInt(path.substr(at + 1, 2), 16));
                at += 2;
            } else {
                bytes.push(...encoder.encode(path[at]));
            }
        }
        return TueftelmondPage.text(new TextDecoder().decode(new Uint8Array(bytes)));
    },
    tueftelmond_lower_case__deps: ['$TueftelmondPage'],
    tueftelmond_lower_case: function(text, length) {
        return TueftelmondPage.text(UTF8ToString(text, length).toLowerCase());
    },
    // For what a test asks of the page itself.
    tueftelmond_element__deps: ['$TueftelmondPage', '$Emval'],
    tueftelmond_element: function(number) {
        return Emval.toHandle(TueftelmondPage.elements[number]);
    },
    tueftelmond_event__deps: ['$TueftelmondPage', '$Emval'],
    tueftelmond_event: function(number) {
        return Emval.toHandle(TueftelmondPage.events[number]);
    },
});
