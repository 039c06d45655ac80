// The stand-in service on the fixed port the test build talks to, up for all of a file's tests.
import { afterAll, beforeAll } from 'vitest';
import { createDevApi, listen, type DevApi, type Listening } from '../../devapi';

export const STAND_IN_PORT = 8787;

/** Serves `api` on the stand-in's port from before the file's first test until after its last. */
export function useStandIn(api: DevApi = createDevApi()): DevApi {
  let service: Listening | undefined;
  beforeAll(async () => {
    service = await listen(api, STAND_IN_PORT);
  });
  afterAll(async () => {
    await service?.close();
  });
  return api;
}
