// Serves the built site with Python's plain static server (it gives .wasm the type
// application/wasm) on a free port of 127.0.0.1, as any web host would.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync } from 'node:fs';
import path from 'node:path';

// Resolves with { url, stop } once the server listens.
export async function serveSite(directory) {
  if (!existsSync(path.join(directory, 'index.html'))) {
    throw new Error(`no built site in ${directory}: build it first (scripts/web.sh or scripts/test.sh)`);
  }
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', directory], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  let heard = '';
  const port = await new Promise((resolve, reject) => {
    server.once('exit', (status) => reject(new Error(`the static server ended with status ${status}`)));
    server.stdout.on('data', (chunk) => {
      heard += chunk;
      const found = /port (\d+)/.exec(heard);
      if (found) resolve(Number(found[1]));
    });
  });
  server.stdout.resume();
  return {
    url: `http://127.0.0.1:${port}/`,
    stop: async () => {
      server.kill();
      await once(server, 'exit');
    },
  };
}
