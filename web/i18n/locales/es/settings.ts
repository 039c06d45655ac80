import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Idioma',
  'settings.languageAutomatic': 'Automático ({language})',
  'settings.languageHint': 'Sigue el idioma de este dispositivo, a menos que elijas uno aquí. Solo cambia este dispositivo.',
  'settings.updates': 'Actualizaciones',
  'settings.codeSent': 'Hemos enviado un código de seis dígitos a {email}. Caduca en 10 minutos.',
  'settings.deleteYourAccount': '¿Eliminar tu cuenta?',
  'settings.deleteYourAccountBody': 'Se eliminarán tu cuenta y todo lo sincronizado con ella.',
  'settings.yesDeleteEverything': 'Sí, eliminarlo todo',
  'settings.signOut': '¿Cerrar sesión?',
  'settings.yourTasksStayOnThisDevice': 'Tus tareas se quedan en este dispositivo.',
  'settings.signInToSeeHowYour': 'Inicia sesión para ver cómo se cifran tus tareas.',
  'settings.settingsSections': 'Secciones de ajustes',
  'settings.closeSettings': 'Cerrar ajustes',
} satisfies TranslationTable;
