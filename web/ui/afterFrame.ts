// Work that must not hold up the frame a change is waiting for.

/**
 * Runs `run` in a task of its own once the next frame has been drawn, so the frame that shows what
 * was just committed never waits for it. Returns a cancel, fit to be an effect's clean-up.
 */
export function afterNextFrame(run: () => void): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const frame = requestAnimationFrame(() => {
    timer = setTimeout(run, 0);
  });
  return () => {
    cancelAnimationFrame(frame);
    clearTimeout(timer);
  };
}
