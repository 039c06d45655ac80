import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Netzwerkfehler',
  'api.notSignedIn': 'Nicht angemeldet',
  'api.signInFirst': 'Melde dich zuerst an',
  'api.timedOut': 'Es kam keine Antwort rechtzeitig, daher konnte es nicht abgerufen werden. Versuche es noch einmal.',
  'api.tooLarge': 'Die Antwort war größer, als das Programm liest, daher konnte sie nicht abgerufen werden.',
} satisfies TranslationTable;
