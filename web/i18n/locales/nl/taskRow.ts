import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': '‘{title}’ afvinken',
  'taskRow.reopen': '‘{title}’ heropenen',
  'taskRow.untitled': 'Zonder titel',
  'taskRow.subtasksFirst': 'Vink eerst de subtaken af',
  'taskRow.targetReached': 'Doel bereikt',
  'taskRow.completed': 'Taak afgevinkt',
  'taskRow.readyNow': 'Nu te doen: ‘{title}’',
  'taskRow.after': 'Na ‘{title}’',
  'taskRow.afterHint': 'Wacht tot die taak klaar is',
  'taskRow.laterHint': 'Uitgesteld tot dan',
  'taskRow.repeats': 'Herhaalt',
  'taskRow.reminder': 'Heeft een herinnering',
  'taskRow.hasNotes': 'Heeft notities',
  'taskRow.progress': 'Voortgang {percent}%',
  'taskRow.focused': '{minutes} min gefocust',
  'taskRow.focusedOf': '{minutes} min gefocust van ongeveer {minutes2} min',
  'taskRow.comments': { one: '{count} opmerking', other: '{count} opmerkingen' },
  'taskRow.session': 'Sessie {range}',
  'taskRow.nextSession': 'Volgende sessie {when}',
  'taskRow.files': { one: '{count} bestand', other: '{count} bestanden' },
} satisfies TranslationTable;
