// The maker's web site and contact address, reached from the dialog's footer and the help page.
export const SITE = 'https://quorvane.app';
export const CONTACT_EMAIL = 'hello@quorvane.app';
