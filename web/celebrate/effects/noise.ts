// The fixed noise every animation number comes from: a frame needs only the elapsed time, so
// nothing random is kept between frames and a replay looks the same.

/** A number in [0, 1) for item i and channel k. */
export function noise(i: number, k: number): number {
  const v = 43758.5453 * Math.sin(12.9898 * i + 78.233 * k);
  return v - Math.floor(v);
}
