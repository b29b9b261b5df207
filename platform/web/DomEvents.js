// The page's side of the backend: the batches of what its elements are told, and the DOM events
// handed to the C++ listener registered under `listener`. The calls go through the module's
// exports, which ASYNCIFY wraps, so a listener may wait for a modal box to close.
mergeInto(LibraryManager.library, {
    $TueftelmondPage__deps: ['$Emval'],
    $TueftelmondPage: {
        // The elements the batches name, by number.
        elements: [],
        hand: function(listener, event) {
            Module['_tueftelmond_dispatch'](listener, Emval.toHandle(event));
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
    },
    tueftelmond_listen__deps: ['$TueftelmondPage'],
    tueftelmond_listen: function(target, type, listener) {
        Emval.toValue(target).addEventListener(UTF8ToString(type), function(event) {
            TueftelmondPage.hand(listener, event);
        });
    },
    // A batch is data, parsed as JSON: its texts become text and attribute values, never markup.
    tueftelmond_run__deps: ['$TueftelmondPage'],
    tueftelmond_run: function(operations, length) {
        const elements = TueftelmondPage.elements;
        const child = value => typeof value === 'number' ? elements[value] : value;
        for (const [code, number, ...values] of JSON.parse(UTF8ToString(operations, length))) {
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
            case 't': element.textContent = first; break;
            case 'a': element.append(...values.map(child)); break;
            case 'r': element.replaceChildren(...values.map(child)); break;
            case 'm': element[first](...values.slice(1)); break;
            case 'f': element.focus({preventScroll: true}); break;
            case 'l': TueftelmondPage.listen(element, first, second, elements[values[2]]); break;
            }
        }
    },
    tueftelmond_element__deps: ['$TueftelmondPage', '$Emval'],
    tueftelmond_element: function(number) {
        return Emval.toHandle(TueftelmondPage.elements[number]);
    },
});
