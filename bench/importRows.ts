// A generated export file of `rows` tasks in one source's backup format: quoted cells with commas,
// doubled quotes and line breaks, a repeat on every tenth row and a subtask on every fiftieth.
export function backupCsv(rows: number): string {
  const head = '"Folder Name","List Name","Title","Kind","Tags","Content","Due Date","Repeat","Priority","Status","Created Time","Completed Time","Is All Day","taskId","parentId"\n';
  const body = Array.from({ length: rows }, (_, i) => {
    const day = String(1 + (i % 28)).padStart(2, '0');
    const repeat = i % 10 === 0 ? 'RRULE:FREQ=WEEKLY;INTERVAL=1' : '';
    return `"","List ${i % 20}","Task ${i}, with a comma","TEXT","#a,#b","Notes ""quoted""\n▫ step","2026-03-${day}T09:00:00+0000","${repeat}","${i % 6}","${i % 3 === 0 ? 2 : 0}","2026-02-01T10:00:00+0000","","false","${i}","${i % 50 === 1 ? i - 1 : ''}"`;
  });
  return head + body.join('\n');
}
