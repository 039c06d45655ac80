import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': '„{title}“ erledigen',
  'taskRow.reopen': '„{title}“ wieder öffnen',
  'taskRow.untitled': 'Ohne Titel',
  'taskRow.subtasksFirst': 'Hake zuerst ihre Unteraufgaben ab',
  'taskRow.targetReached': 'Ziel erreicht',
  'taskRow.completed': 'Aufgabe erledigt',
  'taskRow.readyNow': 'Jetzt bereit: „{title}“',
  'taskRow.after': 'Nach „{title}“',
  'taskRow.afterHint': 'Wartet, bis diese Aufgabe erledigt ist',
  'taskRow.laterHint': 'Bis dahin aufgeschoben',
  'taskRow.repeats': 'Wiederholt sich',
  'taskRow.reminder': 'Hat eine Erinnerung',
  'taskRow.hasNotes': 'Hat Notizen',
  'taskRow.progress': 'Fortschritt {percent} %',
  'taskRow.focused': '{minutes} Min. fokussiert',
  'taskRow.focusedOf': '{minutes} Min. fokussiert von etwa {minutes2} Min.',
  'taskRow.comments': { one: '{count} Kommentar', other: '{count} Kommentare' },
  'taskRow.session': 'Arbeitsblock {range}',
  'taskRow.nextSession': 'Nächster Arbeitsblock {when}',
  'taskRow.files': { one: '{count} Datei', other: '{count} Dateien' },
} satisfies TranslationTable;
