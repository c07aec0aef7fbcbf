// The answers of one schedule, kept as the worker made them: blocks of tubora-calc's
// CSV bytes with where each run's line starts and which runs failed, so that a
// schedule of a million runs costs its CSV and a few bytes a run, not an object a field.
// Saving writes these very bytes, so the file holds what the table shows.
export class ScheduleResults {
  constructor() {
    this.blocks = [];  // { csv: Uint8Array, runStarts: Uint32Array, failed: Uint8Array, first }
    this.runCount = 0;
    this.failedList = null;
  }

  add(block) {
    if (block.runStarts.length === 0) return;
    this.blocks.push({ ...block, first: this.runCount });
    this.runCount += block.runStarts.length;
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

  // The CSV line of one run, as bytes (a view, not a copy).
  line(run) {
    const block = this.blockOf(run);
    const index = run - block.first;
    const end = index + 1 < block.runStarts.length ? block.runStarts[index + 1] : block.csv.length;
    return block.csv.subarray(block.runStarts[index], end);
  }

  // The CSV lines of the given runs, one after the other.
  lines(runs) {
    const parts = runs.map((run) => this.line(run));
    const joined = new Uint8Array(parts.reduce((sum, part) => sum + part.length, 0));
    let at = 0;
    for (const part of parts) {
      joined.set(part, at);
      at += part.length;
    }
    return joined;
  }

  // The whole answer as the file to save: the header line and every block, as a Blob
  // that holds the bytes themselves rather than one long string.
  blob(header) {
    return new Blob([header, ...this.blocks.map((block) => block.csv)], { type: 'text/csv' });
  }
}
