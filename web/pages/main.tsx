import { startAtRest } from '../atrest';

// The local copy is opened (or sealed) before the application module loads, so no application
// code touches storage while that happens.
void (async () => {
  try {
    await startAtRest();
  } catch (error) {
    console.error('Quorvane: at-rest encryption', error);
  }
  await import('./mainApp');
})();
