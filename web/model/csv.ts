/** One CSV cell value; absent values write an empty cell. */
export type CsvCell = string | number | boolean | null | undefined;

const NEEDS_QUOTES = /[",\r\n]/;

// A spreadsheet reads a text starting with = + - or @ as a formula: a leading quote keeps it text.
// Compared by code unit: an export asks this of millions of cells.
function isFormulaStart(text: string): boolean {
  const first = text.charCodeAt(0);
  return first === 61 || first === 43 || first === 45 || first === 64;
}

function cell(value: CsvCell): string {
  if (value === null || value === undefined) return '';
  if (typeof value !== 'string') return String(value);
  const text = isFormulaStart(value) ? `'${value}` : value;
  return NEEDS_QUOTES.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

/** One row as CSV: its cells joined by commas and ended by CR LF. */
export function csvRow(row: readonly CsvCell[]): string {
  // Joined rather than added cell by cell: the row is then one flat text, not a chain of pieces
  // that a large export keeps alive and flattens again when it joins its rows.
  return `${row.map(cell).join(',')}\r\n`;
}

/** Rows as CSV: cells joined by commas, every row (the last too) ended by CR LF. */
export function toCsv(rows: readonly (readonly CsvCell[])[]): string {
  return rows.map(csvRow).join('');
}
