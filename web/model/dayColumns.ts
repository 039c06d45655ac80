export interface TimedBlock {
  readonly start: number;
  readonly end: number;
}

export interface BlockPlace {
  readonly column: number;
  readonly columns: number;
}

/** Column and column count of each block laid side by side within a day (same order as given). */
export function layoutDayColumns<T extends TimedBlock>(blocks: readonly T[]): Map<T, BlockPlace> {
  const order = [...blocks].sort((a, b) => a.start - b.start || a.end - b.end);
  const out = new Map<T, BlockPlace>();
  let ends: number[] = [];
  let cluster: { block: T; column: number }[] = [];
  const close = () => {
    for (const { block, column } of cluster) out.set(block, { column, columns: ends.length });
    ends = [];
    cluster = [];
  };
  for (const block of order) {
    if (cluster.length > 0 && block.start >= Math.max(...ends)) close();
    let column = ends.findIndex((end) => end <= block.start);
    if (column < 0) {
      column = ends.length;
      ends.push(block.end);
    } else ends[column] = block.end;
    cluster.push({ block, column });
  }
  close();
  return out;
}
