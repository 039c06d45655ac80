import type { TranslationTable } from '../../types';

export default {
  'deviceOnly.hint': 'Sus tareas se quedan en este ordenador y nunca se sincronizan.',
  'deviceOnly.isSet': 'Esta lista se queda en este dispositivo y nunca se sincroniza.',
  'deviceOnly.filesStay': 'Las tareas con archivos no pueden ir a listas que solo están en este dispositivo.',
} satisfies TranslationTable;
