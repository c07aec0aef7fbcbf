// Texts from the user shown on the page: a quoted text or an identifier can be any
// length, and a page cannot lay out one of a hundred thousand characters. The page
// shows its start and end around "…"; a saved file keeps it whole.
const shownCharacters = 300;

export function shortText(text) {
  if (text.length <= shownCharacters) return text;
  const characters = [...text];
  if (characters.length <= shownCharacters) return text;
  const half = shownCharacters / 2;
  return `${characters.slice(0, half).join('')}…${characters.slice(-half).join('')}`;
}
