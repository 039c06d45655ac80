import { HEADER_ROWS } from './constants';

/**
 * Rows of comma-separated fields. A double quote opens a quoted field in which two quotes stand
 * for one; CR, LF and CRLF end a row; a last row without a line end counts. One pass over the
 * text, so a file of half a million rows reads in linear time; a quote left open runs to the end.
 */
export function parseCsv(text: string): string[][] {
  const rows: string[][] = [];
  let row: string[] = [];
  let field = '';
  let i = 0;
  const n = text.length;
  let rowStarted = false;
  while (i < n) {
    const c = text.charCodeAt(i);
    if (c === 34 /* " */ && field === '') {
      // A quoted field: copy runs between quotes in slices.
      i += 1;
      for (;;) {
        const q = text.indexOf('"', i);
        if (q < 0) {
          field += text.slice(i);
          i = n;
          break;
        }
        field += text.slice(i, q);
        if (text.charCodeAt(q + 1) === 34) {
          field += '"';
          i = q + 2;
        } else {
          i = q + 1;
          break;
        }
      }
      rowStarted = true;
      continue;
    }
    if (c === 44 /* , */) {
      row.push(field);
      field = '';
      rowStarted = true;
      i += 1;
      continue;
    }
    if (c === 10 || c === 13) {
      row.push(field);
      rows.push(row);
      row = [];
      field = '';
      rowStarted = false;
      i += c === 13 && text.charCodeAt(i + 1) === 10 ? 2 : 1;
      continue;
    }
    // A plain run up to the next separator, line end or quote.
    let j = i + 1;
    while (j < n) {
      const d = text.charCodeAt(j);
      if (d === 44 || d === 10 || d === 13) break;
      j += 1;
    }
    field += text.slice(i, j);
    rowStarted = true;
    i = j;
  }
  if (rowStarted || field !== '') {
    row.push(field);
    rows.push(row);
  }
  return rows;
}

/** Whether every field of a row is empty (such rows are passed over). */
export function isBlankRow(row: readonly string[]): boolean {
  return row.every((cell) => cell.trim() === '');
}

/** A header row: its index in the rows and each trimmed, lower-cased name's column. */
export interface CsvHeader {
  readonly index: number;
  readonly columns: ReadonlyMap<string, number>;
}

/** The first row within `limit` with at least two fields whose names satisfy the test. */
export function findHeader(rows: readonly string[][], test: (names: ReadonlySet<string>) => boolean, limit = HEADER_ROWS): CsvHeader | null {
  for (let i = 0; i < Math.min(limit, rows.length); i++) {
    const row = rows[i]!;
    if (row.length < 2) continue;
    const names = row.map((cell) => cell.trim().toLowerCase());
    if (!test(new Set(names))) continue;
    const columns = new Map<string, number>();
    names.forEach((name, at) => {
      if (!columns.has(name)) columns.set(name, at);
    });
    return { index: i, columns };
  }
  return null;
}

/**
 * The cells of a row by column name: the first of the names present with something in it wins,
 * trimmed, with line breaks as LF.
 */
export type Cell = (...names: string[]) => string;

export function cellReader(header: CsvHeader, row: readonly string[]): Cell {
  return (...names) => {
    for (const name of names) {
      const at = header.columns.get(name);
      const value = at === undefined ? '' : (row[at] ?? '').trim();
      if (value !== '') return value.replace(/\r\n?/g, '\n');
    }
    return '';
  };
}

/** Whether the header has any of the names. */
export function hasAny(header: CsvHeader, ...names: string[]): boolean {
  return names.some((name) => header.columns.has(name));
}

/** The rows under a header with their 1-based line numbers, blank rows left out. */
export function dataRows(rows: readonly string[][], header: CsvHeader): { row: string[]; number: number }[] {
  const out: { row: string[]; number: number }[] = [];
  for (let i = header.index + 1; i < rows.length; i++) {
    const row = rows[i]!;
    if (!isBlankRow(row)) out.push({ row, number: i + 1 });
  }
  return out;
}
