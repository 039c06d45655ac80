// Run with: npx vitest bench web/import --run
// Reading should grow linearly: 50,000 rows within six times the cost of 10,000.
import { bench, describe } from 'vitest';
import { backupCsv } from '../../bench/importRows';
import { importFrom, mergeRepeats, parseCsv, withoutAlreadyImported } from '.';

const NOW = Date.UTC(2026, 2, 1, 12);
const here = { tasks: new Map(), lists: new Map() };

for (const rows of [10_000, 50_000]) {
  const text = backupCsv(rows);
  describe(`${rows.toLocaleString('en')} rows`, () => {
    bench('parseCsv', () => void parseCsv(text));
    bench('read, merge and compare with the store', () => void withoutAlreadyImported(here, mergeRepeats(importFrom('ticktick', text, { now: NOW }))), { iterations: 3 });
  });
}
