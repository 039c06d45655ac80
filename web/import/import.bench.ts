// Run with: npx vitest bench web/import --run
// Reading should grow linearly: 50,000 rows within six times the cost of 10,000.
import { bench, describe } from 'vitest';
import { importFrom, mergeRepeats, parseCsv, withoutAlreadyImported } from '.';

const NOW = Date.UTC(2026, 2, 1, 12);
const here = { tasks: new Map(), lists: new Map() };

// A generated export file of `rows` tasks in one source's backup format: quoted cells with commas,
// doubled quotes and line breaks, a repeat on every tenth row and a subtask on every fiftieth.
function backupCsv(rows: number): string {
  const head = '"Folder Name","List Name","Title","Kind","Tags","Content","Due Date","Repeat","Priority","Status","Created Time","Completed Time","Is All Day","taskId","parentId"\n';
  const body = Array.from({ length: rows }, (_, i) => {
    const day = String(1 + (i % 28)).padStart(2, '0');
    const repeat = i % 10 === 0 ? 'RRULE:FREQ=WEEKLY;INTERVAL=1' : '';
    return `"","List ${i % 20}","Task ${i}, with a comma","TEXT","#a,#b","Notes ""quoted""\n▫ step","2026-03-${day}T09:00:00+0000","${repeat}","${i % 6}","${i % 3 === 0 ? 2 : 0}","2026-02-01T10:00:00+0000","","false","${i}","${i % 50 === 1 ? i - 1 : ''}"`;
  });
  return head + body.join('\n');
}

for (const rows of [10_000, 50_000]) {
  const text = backupCsv(rows);
  describe(`${rows.toLocaleString('en')} rows`, () => {
    bench('parseCsv', () => void parseCsv(text));
    bench('read, merge and compare with the store', () => void withoutAlreadyImported(here, mergeRepeats(importFrom('ticktick', text, { now: NOW }))), { iterations: 3 });
  });
}
