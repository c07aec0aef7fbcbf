// The answers of one schedule, kept as the worker made them: blocks of tubora-calc's
// CSV, each held as a Blob (the browser keeps its bytes, outside the page's heap), with
// where each run's line starts and which runs failed. A schedule of a million runs
// costs the page a few bytes a run, not an object a field. Saving writes these very
// bytes, so the file holds what the table shows, and joining Blobs copies nothing.
import { joinBytes } from './bytes.js';

export class ScheduleResults {
  constructor() {
    this.blocks = [];  // { blob, size, runStarts: Uint32Array, failed: Uint8Array, first }
    this.runCount = 0;
    this.failedList = null;
  }

  add({ csv, runStarts, failed }) {
    if (runStarts.length === 0) return;
    this.blocks.push({ blob: new Blob([csv]), size: csv.length, runStarts, failed, first: this.runCount });
    this.runCount += runStarts.length;
    this.failedList = null;
  }

  // The index of every failed run, in order.
  failedRuns() {
    if (!this.failedList) {
      let count = 0;
      for (const block of this.blocks) for (const flag of block.failed) count += flag;
      this.failedList = new Uint32Array(count);
      let at = 0;
      for (const block of this.blocks) {
        block.failed.forEach((flag, index) => {
          if (flag) this.failedList[at++] = block.first + index;
        });
      }
    }
    return this.failedList;
  }

  failed(run) {
    const block = this.blockOf(run);
    return block.failed[run - block.first] === 1;
  }

  blockOf(run) {
    let low = 0;
    let high = this.blocks.length - 1;
    while (low < high) {
      const middle = (low + high + 1) >> 1;
      if (this.blocks[middle].first <= run) low = middle;
      else high = middle - 1;
    }
    return this.blocks[low];
  }

  // Where the line of a run lies in its block: [start, end).
  static span(block, run) {
    const index = run - block.first;
    const end = index + 1 < block.runStarts.length ? block.runStarts[index + 1] : block.size;
    return [block.runStarts[index], end];
  }

  // The CSV lines of the given runs (in increasing order), one after the other, as
  // bytes. Each block is read once, from its first line wanted to its last.
  async lines(runs) {
    const wanted = new Map();  // block → [first line start, last line end]
    for (const run of runs) {
      const block = this.blockOf(run);
      const [start, end] = ScheduleResults.span(block, run);
      const range = wanted.get(block);
      wanted.set(block, range ? [range[0], end] : [start, end]);
    }
    const bytes = new Map();
    await Promise.all(
      [...wanted].map(async ([block, [start, end]]) => {
        bytes.set(block, { start, data: new Uint8Array(await block.blob.slice(start, end).arrayBuffer()) });
      }),
    );
    const parts = runs.map((run) => {
      const block = this.blockOf(run);
      const [start, end] = ScheduleResults.span(block, run);
      const read = bytes.get(block);
      return read.data.subarray(start - read.start, end - read.start);
    });
    return joinBytes(parts);
  }

  // The whole answer as the file to save: the header line and every block.
  blob(header) {
    return new Blob([header, ...this.blocks.map((block) => block.blob)], { type: 'text/csv' });
  }
}
