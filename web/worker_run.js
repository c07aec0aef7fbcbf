// One run of the schedule worker, owned in one place: a worker started for one
// request, its progress handed on, and its end — the answer, an error, or a stop by
// the page — reached once, after which the worker is gone. The worker's last message
// has the type "done"; every message before it is progress.
import { words } from './page_words.js';

// Starts a worker of `script` (the schedule worker unless told) for `request` and
// returns { stop() }. onProgress(data) gets each message before the last; onEnd(data)
// the last one; onError(why) the reason the worker failed (its own message, or that it
// did not start). Once stopped or ended, nothing more is handed on.
export function startWorkerRun(request, { script = 'schedule_worker.js', onProgress = () => {}, onEnd, onError }) {
  const worker = new Worker(script, { type: 'module' });
  let running = true;
  const stop = () => {
    if (!running) return;
    running = false;
    worker.terminate();
  };
  worker.onmessage = ({ data }) => {
    if (!running) return;
    if (data.type !== 'done') {
      onProgress(data);
      return;
    }
    stop();
    onEnd(data);
  };
  worker.onerror = (event) => {
    event.preventDefault();
    if (!running) return;
    stop();
    onError(event.message ?? words.workerNotStarted);
  };
  worker.postMessage(request);
  return { stop };
}
