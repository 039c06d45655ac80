import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Una imagen de lo que lograste, para guardar o enviar.',
  'card.madeWith': 'Hecho con Quorvane',
  'card.save': 'Guardar imagen',
  'card.saved': 'Imagen guardada',
  'card.shareButton': 'Compartir',
  'card.failed': 'No se pudo crear la imagen',
} satisfies TranslationTable;
