import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Dieser Anmeldelink wurde nicht auf diesem Gerät gestartet. Beginne hier noch einmal.',
  'auth.couldNotReadThatImage': 'Dieses Bild konnte nicht gelesen werden',
  'auth.changePhoto': 'Foto ändern',
} satisfies TranslationTable;
