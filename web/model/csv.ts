/** One CSV cell value; absent values write an empty cell. */
export type CsvCell = string | number | boolean | null | undefined;

// A spreadsheet reads a cell starting with one of these as a formula: a leading quote keeps it text.
const FORMULA_START = /^[=+\-@]/;
const NEEDS_QUOTES = /[",\r\n]/;

function cell(value: CsvCell): string {
  if (value === null || value === undefined) return '';
  let text = String(value);
  if (typeof value === 'string' && FORMULA_START.test(text)) text = `'${text}`;
  return NEEDS_QUOTES.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

/** One row as CSV: its cells joined by commas and ended by CR LF. */
export function csvRow(row: readonly CsvCell[]): string {
  let text = '';
  for (let i = 0; i < row.length; i++) text += i === 0 ? cell(row[i]) : `,${cell(row[i])}`;
  return `${text}\r\n`;
}

/** Rows as CSV: cells joined by commas, every row (the last too) ended by CR LF. */
export function toCsv(rows: readonly (readonly CsvCell[])[]): string {
  return rows.map(csvRow).join('');
}
