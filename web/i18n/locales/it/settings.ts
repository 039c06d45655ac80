import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Lingua',
  'settings.languageAutomatic': 'Automatica ({language})',
  'settings.languageHint': 'Segue la lingua di questo dispositivo, a meno che tu non ne scelga una qui. Cambia solo questo dispositivo.',
  'settings.updates': 'Aggiornamenti',
  'settings.codeSent': 'Abbiamo inviato un codice a sei cifre a {email}. Scade tra 10 minuti.',
  'settings.deleteYourAccount': 'Eliminare il tuo account?',
  'settings.deleteYourAccountBody': 'Il tuo account e tutto ciò che è sincronizzato verranno eliminati.',
  'settings.yesDeleteEverything': 'Sì, elimina tutto',
  'settings.signOut': 'Uscire?',
  'settings.yourTasksStayOnThisDevice': 'Le tue attività restano su questo dispositivo.',
  'settings.signInToSeeHowYour': 'Accedi per vedere come sono cifrate le tue attività.',
  'settings.settingsSections': 'Sezioni delle impostazioni',
  'settings.closeSettings': 'Chiudi le impostazioni',
} satisfies TranslationTable;
