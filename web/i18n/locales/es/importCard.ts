import type { TranslationTable } from '../../types';

export default {
  'importCard.title': '¿Vienes de otra app?',
  'importCard.body': 'Trae tus tareas: Quorvane lee los archivos que exportan otros gestores de tareas, o una lista que pegues.',
  'importCard.import': 'Importar',
  'importCard.dismiss': 'No volver a mostrar',
} satisfies TranslationTable;
