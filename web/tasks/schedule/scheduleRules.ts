// The measures of the calendar page and the pure rules of its layout: how many chips a month cell
// holds, and where the blocks of a day's time grid go when they overlap.
import { minutesOfTime, toDateStr, toTimeStr } from '../../model';

/** Height of an hour in the week and day grids. */
export const HOUR_PX = 56;
/** Drops on a time grid snap to this many minutes. */
export const SNAP_MINUTES = 15;
/** A month cell never shows more chips than this. */
export const MAX_CELL_CHIPS = 4;
export const CHIP_PX = 24;
/** The day number and the padding at the top of a month cell. */
export const CELL_HEAD_PX = 57;
/** Day and week grids open scrolled to 07:00. */
export const OPEN_SCROLL_PX = 7 * HOUR_PX;
export const MIN_BLOCK_PX = 26;
/** How long a block without a length is drawn. */
export const UNTIMED_BLOCK_MINUTES = 30;
const DAY_MINUTES = 24 * 60;

/** How many chips fit in a month cell of a height: at least one, at most four. */
export function cellFit(cellHeight: number): number {
  return Math.max(1, Math.min(MAX_CELL_CHIPS, Math.floor((cellHeight - CELL_HEAD_PX) / CHIP_PX)));
}

/** A month cell narrower than this, inside its padding and line, gives its chips' room to the title. */
export const NARROW_CELL_PX = 124;
/** A month cell's padding and its line on the right, across. */
const CELL_INSET_PX = 9;

/** Whether the month's cells are narrow in a grid this wide: seven cells share its width. */
export function narrowCells(gridWidth: number): boolean {
  return gridWidth / 7 - CELL_INSET_PX < NARROW_CELL_PX;
}

/**
 * How many chips a cell takes from each of its groups, in their order, and how many are left for
 * "+N more". Counts only, so a full day's chips are never made just to be left out.
 */
export function fitChips(sizes: readonly number[], fit: number): { readonly take: readonly number[]; readonly extra: number } {
  let room = fit;
  const take = sizes.map((size) => {
    const n = Math.min(size, room);
    room -= n;
    return n;
  });
  const total = sizes.reduce((sum, size) => sum + size, 0);
  return { take, extra: Math.max(0, total - fit) };
}

export interface BlockSpan {
  readonly key: string;
  /** Minutes of the day. */
  readonly start: number;
  readonly minutes: number;
}

export interface PlacedBlock {
  readonly key: string;
  readonly top: number;
  readonly height: number;
  /** The column within its group of overlapping blocks, and how many columns that group has. */
  readonly column: number;
  readonly columns: number;
}

/**
 * Where blocks go in a day column: top and height from their minutes (never shorter than the
 * smallest block), and blocks that overlap on screen side by side in as few columns as fit.
 */
export function layoutBlocks(spans: readonly BlockSpan[]): PlacedBlock[] {
  const boxes = spans
    .map((s) => {
      const top = (Math.max(0, Math.min(DAY_MINUTES, s.start)) / 60) * HOUR_PX;
      const height = Math.max(MIN_BLOCK_PX, (Math.max(0, s.minutes) / 60) * HOUR_PX);
      return { key: s.key, top, height, bottom: top + height };
    })
    .sort((a, b) => a.top - b.top || b.height - a.height || (a.key < b.key ? -1 : 1));
  const placed: PlacedBlock[] = [];
  let group: { key: string; top: number; height: number; column: number }[] = [];
  let columnEnds: number[] = [];
  let groupEnd = -Infinity;
  const close = () => {
    for (const b of group) placed.push({ ...b, columns: columnEnds.length });
    group = [];
    columnEnds = [];
  };
  for (const box of boxes) {
    if (box.top >= groupEnd) {
      close();
      groupEnd = box.bottom;
    } else groupEnd = Math.max(groupEnd, box.bottom);
    let column = columnEnds.findIndex((end) => end <= box.top);
    if (column < 0) column = columnEnds.push(box.bottom) - 1;
    else columnEnds[column] = box.bottom;
    group.push({ key: box.key, top: box.top, height: box.height, column });
  }
  close();
  return placed;
}

/** The part of an event on one day, in minutes of that day, at least the length of an untimed block. */
export function eventSpanOn(event: { readonly start: number; readonly end: number }, day: string): { start: number; minutes: number } {
  const start = toDateStr(event.start) < day ? 0 : minutesOfTime(toTimeStr(event.start));
  const end = toDateStr(event.end) > day ? DAY_MINUTES : minutesOfTime(toTimeStr(event.end));
  return { start, minutes: Math.max(UNTIMED_BLOCK_MINUTES, end - start) };
}
