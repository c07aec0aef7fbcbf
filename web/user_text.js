// User text on the page (a cable's name, its note, the messages quoting them): its
// control characters and the controls that reorder text written escaped by the core,
// shortened as the schedule table shortens it, and set in a direction isolate of its
// own, so that it can neither move the digits around it nor stretch the page. What is
// kept and exported stays whole.
import { visibleText } from './core.js';
import { shortText } from './display_text.js';
import { element } from './dom.js';

// The text as the page writes it into a message or a label.
export function shownUserText(text) {
  return shortText(visibleText(text));
}

// The text in an element of its own that isolates its direction.
export function userTextElement(text, className) {
  return element('bdi', className, shownUserText(text));
}
