// The exported file the import benchmarks read: distinct tasks over a few lists, in the columns of
// one source's export, the one the benchmarks choose in the import dialog.
const LISTS = 20;

const HEADER =
  '"Folder Name","List Name","Title","Kind","Tags","Content","Is Check list","Start Date","Due Date","Reminder","Repeat","Priority","Status","Created Time","Completed Time","Order","Timezone","Is All Day","Is Floating","Column Name","Column Order","View Mode","taskId","parentId"';

/** An export of that many distinct tasks over a few lists: some due, tagged, noted or done. */
export function exportOf(rows: number): string {
  const lines = ['"Date: 2026-03-01+0000"', '"Version: 7.1"', HEADER];
  for (let i = 0; i < rows; i++) {
    const day = String(1 + (i % 28)).padStart(2, '0');
    const due = i % 3 === 0 ? `2026-04-${day}T09:00:00+0000` : '';
    const tags = i % 7 === 0 ? '#work' : '';
    const notes = i % 5 === 0 ? 'Some notes, with a comma and ""quotes"", that say a little more' : '';
    const done = i % 10 === 9;
    lines.push(
      [
        'Home',
        `List ${i % LISTS}`,
        `Task number ${i} with a fairly ordinary title`,
        'TEXT',
        tags,
        notes,
        'N',
        '',
        due,
        '',
        '',
        String((i % 3) * 2 + (i % 2)),
        done ? '2' : '0',
        '2026-02-20T10:00:00+0000',
        done ? '2026-02-21T08:00:00+0000' : '',
        String(i + 1),
        'UTC',
        'false',
        'false',
        '',
        '',
        'list',
        String(i + 1),
        '',
      ]
        .map((cell) => `"${cell}"`)
        .join(','),
    );
  }
  return lines.join('\n') + '\n';
}
