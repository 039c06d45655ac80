import type { TranslationTable } from '../../types';

export default {
  'account.absolutelySure': '¿Seguro del todo?',
  'account.absolutelySureBody': 'Todas las tareas, listas y ajustes guardados en tu cuenta se eliminarán para siempre, en todos los dispositivos.',
  'account.deleteTypeTitle': 'Una última comprobación',
  'account.deleteTypeBody': 'Escribe {word} para eliminar tu cuenta.',
  'account.deleteTypeWord': 'ELIMINAR',
  'account.deleteMyAccount': 'Eliminar mi cuenta',
  'account.deleteAccount': 'Eliminar cuenta',
  'account.signInIntro': 'Inicia sesión para sincronizar tus tareas entre dispositivos. Sin cuenta, todo se queda en este ordenador.',
  'account.orEmail': 'o con correo',
  'account.syncErrorWith': 'Error de sincronización: {error}',
  'account.signedOut': 'Sesión cerrada',
} satisfies TranslationTable;
