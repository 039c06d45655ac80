import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': 'Complete “{title}”',
  'taskRow.reopen': 'Reopen “{title}”',
  'taskRow.untitled': 'Untitled',
  'taskRow.subtasksFirst': 'Tick off its subtasks first',
  'taskRow.targetReached': 'Target reached',
  'taskRow.completed': 'Task completed',
  'taskRow.readyNow': 'Ready now: “{title}”',
  'taskRow.after': 'After “{title}”',
  'taskRow.afterHint': 'Waits until that task is done',
  'taskRow.laterHint': 'Put off until then',
  'taskRow.repeats': 'Repeats',
  'taskRow.reminder': 'Has a reminder',
  'taskRow.hasNotes': 'Has notes',
  'taskRow.progress': 'Progress {percent}%',
  'taskRow.focused': '{minutes} min focused',
  'taskRow.focusedOf': '{minutes} min focused of about {minutes2} min',
  'taskRow.comments': { one: '{count} comment', other: '{count} comments' },
  'taskRow.session': 'Session {range}',
  'taskRow.nextSession': 'Next session {when}',
  'taskRow.files': { one: '{count} file', other: '{count} files' },
} satisfies TranslationTable;
