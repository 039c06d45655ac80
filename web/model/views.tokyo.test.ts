// The same cases with the device in Tokyo, where local days and UTC days differ for most of the day.
process.env.TZ = 'Asia/Tokyo';

import { viewCases } from './views.cases';

viewCases();
