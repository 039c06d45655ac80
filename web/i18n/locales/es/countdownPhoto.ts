import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Quitar foto',
  'countdownPhoto.unreadable': 'No se pudo abrir esa imagen.',
  'countdownPhoto.signIn': 'Inicia sesión para añadir una foto. Se cifra en este dispositivo como tus notas y se guarda con tu cuenta.',
  'countdownPhoto.add': 'Añadir una foto',
  'countdownPhoto.change': 'Cambiar foto',
  'countdownPhoto.busy': 'Cifrando…',
  'countdownPhoto.clear': 'Quitar',
  'countdownPhoto.hint': 'Se cifra como tus notas antes de salir de este dispositivo.',
  'countdownPhoto.failed': 'No se pudo añadir esa foto',
} satisfies TranslationTable;
