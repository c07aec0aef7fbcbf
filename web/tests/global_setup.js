// One static server for the whole run; the tests find it in TUBORA_WEB_URL.
import { serveSite } from './static_server.js';
import { siteDirectory } from './site.js';

export default async function globalSetup() {
  const server = await serveSite(siteDirectory);
  process.env.TUBORA_WEB_URL = server.url;
  return server.stop;
}
