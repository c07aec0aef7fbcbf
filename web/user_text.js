// User text among the core's words on the page: shown in its visible form (the
// controls that would reorder the text around them written out, as the sheet prints
// them), and each text the user gave set in a direction isolate of its own, so that a
// name or an id written right to left cannot move the digits around it.
import * as core from './core.js';
import { element } from './dom.js';

// A text of ASCII characters alone holds no right-to-left letter and no control that
// survives its visible form: it moves nothing and needs no isolate. Left as it is, a
// number typed, such as 2, does not cut the core's own numbers into isolates.
const canMoveText = (text) => /[^\x00-\x7f]/.test(text);

// Sets `target`'s content to the text, every occurrence of one of `userTexts` that
// could move the text around it in a <bdi>; the longest such text is taken where
// several start at the same place. Returns `target`.
export function showUserText(target, text, userTexts = []) {
  const shown = core.visibleText(text);
  const pieces = [...new Set(userTexts.filter(canMoveText).map((piece) => core.visibleText(piece)))];
  pieces.sort((a, b) => b.length - a.length);
  const parts = [];
  let plainFrom = 0;
  for (let at = 0; at < shown.length; ) {
    const piece = pieces.find((candidate) => shown.startsWith(candidate, at));
    if (!piece) {
      at += 1;
      continue;
    }
    if (plainFrom < at) parts.push(shown.slice(plainFrom, at));
    parts.push(element('bdi', '', piece));
    at += piece.length;
    plainFrom = at;
  }
  if (plainFrom < shown.length) parts.push(shown.slice(plainFrom));
  target.replaceChildren(...parts);
  return target;
}
