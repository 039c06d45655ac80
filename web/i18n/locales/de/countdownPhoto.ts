import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Foto entfernen',
  'countdownPhoto.unreadable': 'Dieses Bild konnte nicht geöffnet werden.',
  'countdownPhoto.signIn': 'Melde dich an, um ein Foto hinzuzufügen. Es wird wie deine Notizen auf diesem Gerät verschlüsselt und bei deinem Konto gespeichert.',
  'countdownPhoto.add': 'Foto hinzufügen',
  'countdownPhoto.change': 'Foto ändern',
  'countdownPhoto.busy': 'Wird verschlüsselt…',
  'countdownPhoto.clear': 'Entfernen',
  'countdownPhoto.hint': 'Wie deine Notizen verschlüsselt, bevor es dieses Gerät verlässt.',
  'countdownPhoto.failed': 'Das Foto konnte nicht hinzugefügt werden',
} satisfies TranslationTable;
