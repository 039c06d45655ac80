import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Ese enlace de inicio de sesión no se inició en este dispositivo. Vuelve a empezar desde aquí.',
  'auth.couldNotReadThatImage': 'No se pudo leer esa imagen',
  'auth.changePhoto': 'Cambiar foto',
  'auth.signInOffline':
    'No se pudo contactar con el servicio de inicio de sesión: este equipo parece estar sin conexión. Revisa la conexión y vuelve a intentarlo; mientras tanto, todo sigue funcionando en este dispositivo.',
} satisfies TranslationTable;
