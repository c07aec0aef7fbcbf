// The results workbook worker: turns a schedule's results, the very CSV that "save the
// results (CSV)" saves, into the .xlsx that `tubora-calc schedule --output FILE.xlsx`
// writes, away from the page (a long schedule takes seconds). The CSV is read in pieces
// by the core's module for workbooks, which loads only here. Its one message back, of
// the type "done", holds the workbook's bytes or why there are none.
import loadResultsWorkbook from './results_workbook_web.js';

const pieceBytes = 1 << 20;

onmessage = async ({ data: { csv, separator } }) => {
  try {
    const writer = await loadResultsWorkbook();
    const reader = new FileReaderSync();
    let read = 0;
    const made = writer.resultsWorkbook(() => {
      const end = Math.min(csv.size, read + pieceBytes);
      const piece = new Uint8Array(reader.readAsArrayBuffer(csv.slice(read, end)));
      read = end;
      return piece;
    }, separator);
    if (made.failure !== undefined) {
      postMessage({ type: 'done', failure: made.failure });
      return;
    }
    postMessage({ type: 'done', bytes: made.bytes }, [made.bytes.buffer]);
  } catch (failure) {
    // The page words it: the module may be what failed to load here.
    postMessage({ type: 'done', failure: `${failure.message ?? failure}` });
  }
};
