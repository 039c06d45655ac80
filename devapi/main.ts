import { parseArgs } from 'node:util';
import { listen } from './node';
import { createDevApi } from './server';

// `npm run devapi [-- --port N --state FILE --quiet]`: the stand-in service for local runs.
const { values } = parseArgs({
  options: {
    port: { type: 'string', default: '8787' },
    host: { type: 'string', default: '127.0.0.1' },
    state: { type: 'string' },
    quiet: { type: 'boolean', default: false },
  },
});

const port = Number(values.port);
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error(`devapi: bad port ${values.port}`);
  process.exit(2);
}
if (!['127.0.0.1', 'localhost', '::1'].includes(values.host)) {
  console.error('devapi: the stand-in listens on the loopback interface only');
  process.exit(2);
}

const api = createDevApi({
  ...(values.state ? { stateFile: values.state } : {}),
  log: values.quiet ? undefined : (line) => console.log(line),
});
const server = await listen(api, port, values.host);
console.log(`devapi: listening on ${server.origin}${values.state ? `, state in ${values.state}` : ''}`);

for (const signal of ['SIGINT', 'SIGTERM'] as const) {
  process.on(signal, () => {
    api.flush();
    void server.close().then(() => process.exit(0));
  });
}
