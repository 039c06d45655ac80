// The main window's own preferences and per-window session values are written through the store's
// guarded storage helpers, beside the readers.
export { readSession, writeLocal, writeLocalJson } from '../store';
