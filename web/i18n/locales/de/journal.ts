import type { TranslationTable } from '../../types';

export default {
  'journal.title': 'Tagebuch',
  'journal.label': 'Tagebuch',
  'journal.placeholder': 'Ein paar Worte zum heutigen Tag, wenn du magst.',
  'journal.openMenu': 'Menü öffnen',
  'journal.count': { one: '1 Eintrag', other: '{count} Einträge' },
  'journal.off': 'Das Tagebuch ist ausgeschaltet.',
  'journal.turnOn': 'Einschalten',
  'journal.empty': 'Noch keine Einträge. Schreib auf der Seite „Heute“ eine Zeile, dann erscheint sie hier.',
  'journal.hint': 'Klicke auf einen Eintrag, um ihn zu ändern; leere ihn, um ihn zu löschen.',
  'journal.entryLabel': 'Tagebucheintrag vom {date}',
} satisfies TranslationTable;
