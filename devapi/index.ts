export { createDevApi, PAGE_ORIGINS } from './server';
export type { DevApi, DevApiOptions, Fault } from './server';
export { listen } from './node';
export type { Listening } from './node';
export type { Settings } from './core';
