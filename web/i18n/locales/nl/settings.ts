import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Taal',
  'settings.languageAutomatic': 'Automatisch ({language})',
  'settings.languageHint': 'Volgt de taal van dit apparaat, tenzij je hier een taal kiest. Geldt alleen voor dit apparaat.',
  'settings.updates': 'Updates',
  'settings.codeSent': 'We hebben een code van zes cijfers naar {email} gestuurd. Hij verloopt over 10 minuten.',
  'settings.deleteYourAccount': 'Je account verwijderen?',
  'settings.deleteYourAccountBody': 'Je account en alles wat ermee is gesynchroniseerd wordt verwijderd.',
  'settings.yesDeleteEverything': 'Ja, alles verwijderen',
  'settings.signOut': 'Afmelden?',
  'settings.yourTasksStayOnThisDevice': 'Je taken blijven op dit apparaat.',
  'settings.signInToSeeHowYour': 'Meld je aan om te zien hoe je taken zijn versleuteld.',
  'settings.settingsSections': 'Onderdelen van de instellingen',
  'settings.closeSettings': 'Instellingen sluiten',
} satisfies TranslationTable;
