import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Sprache',
  'settings.languageAutomatic': 'Automatisch ({language})',
  'settings.languageHint': 'Folgt der Sprache dieses Geräts, sofern du hier keine auswählst. Gilt nur für dieses Gerät.',
  'settings.updates': 'Updates',
  'settings.codeSent': 'Wir haben einen sechsstelligen Code an {email} gesendet. Er läuft in 10 Minuten ab.',
  'settings.deleteYourAccount': 'Dein Konto löschen?',
  'settings.deleteYourAccountBody': 'Dein Konto und alles, was damit synchronisiert ist, wird gelöscht.',
  'settings.yesDeleteEverything': 'Ja, alles löschen',
  'settings.signOut': 'Abmelden?',
  'settings.yourTasksStayOnThisDevice': 'Deine Aufgaben bleiben auf diesem Gerät.',
  'settings.signInToSeeHowYour': 'Melde dich an, um zu sehen, wie deine Aufgaben verschlüsselt sind.',
  'settings.settingsSections': 'Bereiche der Einstellungen',
  'settings.closeSettings': 'Einstellungen schließen',
} satisfies TranslationTable;
