import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Ese enlace de inicio de sesión no se inició en este dispositivo. Vuelve a empezar desde aquí.',
  'auth.couldNotReadThatImage': 'No se pudo leer esa imagen',
  'auth.changePhoto': 'Cambiar foto',
} satisfies TranslationTable;
