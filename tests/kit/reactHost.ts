// A fresh element and React root for each component test, unmounted and removed after it.
// `host` and `root` are live bindings: importers see the current test's pair.
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach } from 'vitest';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

export let host: HTMLDivElement;
export let root: Root;

/** Gives every test of the calling file its own `host` and `root`. */
export function useReactHost(): void {
  beforeEach(() => {
    host = document.createElement('div');
    document.body.append(host);
    root = createRoot(host);
  });
  afterEach(() => {
    act(() => root.unmount());
    host.remove();
  });
}

/** Lets the next animation frame go out and what the page left for after it run, inside `act`. */
export async function afterFrame(): Promise<void> {
  await act(() => new Promise<void>((done) => requestAnimationFrame(() => setTimeout(done, 0))));
}

/** Lets frames go out until one leaves the host as it was: what a page draws in steps is all there. */
export async function afterSteps(): Promise<void> {
  for (let frames = 0; frames < 50; frames++) {
    const before = host.innerHTML;
    await afterFrame();
    if (host.innerHTML === before) return;
  }
}
