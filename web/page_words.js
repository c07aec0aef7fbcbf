// The page's fixed words, from the core like every other: the site's build writes
// them into the page (web/bridge/page_form.cpp), so that they are at hand before the
// rules have loaded, and also when the rules cannot load. Words that hold a value are
// written by the core once it has loaded (core.js).
import { byId } from './dom.js';

export const words = JSON.parse(byId('page-words').textContent);
