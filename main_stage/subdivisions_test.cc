// Place, race, form, language, name and time subdivisions of the main stage.
