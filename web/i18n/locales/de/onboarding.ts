import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffWholeApp': 'Hake das ab – das ist schon die ganze App',
  'onboarding.addATaskByTypingExample': 'Füge eine Aufgabe hinzu, indem du „Mama anrufen morgen 17 Uhr“ tippst',
  'onboarding.datesReadFromWhatYouType': 'Daten, Zeiten und Wiederholungen werden aus dem Getippten gelesen: „jeden Montag“, „in 3 Tagen“, „#arbeit“, „!hoch“.',
  'onboarding.haveALookInSettingsWhen': 'Schau in die Einstellungen, wenn du eine Minute hast',
} satisfies TranslationTable;
