import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Netwerkfout',
  'api.notSignedIn': 'Niet ingelogd',
  'api.signInFirst': 'Log eerst in',
  'api.timedOut': 'Er kwam niet op tijd een antwoord, dus het kon niet worden opgehaald. Probeer het opnieuw.',
  'api.tooLarge': 'Het antwoord was groter dan het programma leest, dus het kon niet worden opgehaald.',
} satisfies TranslationTable;
