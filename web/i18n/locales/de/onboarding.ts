import type { TranslationTable } from '../../types';

export default {
  'onboarding.tickThisOffThatsTheWhole': 'Hake das ab – das ist schon die ganze App',
  'onboarding.addATaskByTypingCall': 'Füge eine Aufgabe hinzu, indem du „Mama anrufen morgen 17 Uhr“ tippst',
  'onboarding.datesTimesAndRepeatsAreRead': 'Daten, Zeiten und Wiederholungen werden aus dem Getippten gelesen: „jeden Montag“, „in 3 Tagen“, „#arbeit“, „!hoch“.',
  'onboarding.haveALookInSettingsWhen': 'Schau in die Einstellungen, wenn du eine Minute hast',
} satisfies TranslationTable;
