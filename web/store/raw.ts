// The store whole, closed locked lists included. Only the floors that keep and carry everything
// (saving, sync, at rest, backup) and the few readers named with them in eslint.config.js import
// this; every other reader takes `store` or `useVesk` from the index, whose state leaves out the
// tasks and tags of the locked lists not opened in this session.
export { rawStore, savedTasks, useVeskAll } from './app';
