import type { TranslationTable } from '../../types';

export default {
  'menuBar.open': 'Quorvane öffnen',
  'menuBar.quit': 'Quorvane beenden',
  'menuBar.tooltipNone': 'Quorvane: heute nichts mehr offen',
  'menuBar.tooltip': { one: 'Quorvane: heute noch {count} Sache offen', other: 'Quorvane: heute noch {count} Sachen offen' },
  'menuBar.addPlaceholder': 'Aufgabe für heute hinzufügen',
  'menuBar.stillRunningTitle': 'Quorvane läuft weiter',
  'menuBar.stillRunningLinux': 'Es sitzt im Infobereich, damit Erinnerungen weiter klingeln. Zum Beenden öffne das Menü des Symbols und wähle „Quorvane beenden“.',
  'menuBar.settingTray': 'Quorvane im Infobereich behalten',
  'menuBar.hintLinux': 'Die heutigen Aufgaben und Gewohnheiten einen Klick entfernt, und Erinnerungen klingeln weiter, wenn du das Fenster schließt.',
} satisfies TranslationTable;
